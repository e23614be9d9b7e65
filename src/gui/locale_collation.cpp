/*
 * Adapts the current QLocale for the core. It provides a collation function wrapping a
 * case-insensitive QCollator, and the time separator read out of the locale's long time format.
 */
#include "gui/locale_collation.h"

#include <QCollator>
#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <memory>

namespace tunarium::gui {

text::Collation localeCollation() {
    // The shared_ptr lets every copy of the returned function use one collator built once.
    auto collator = std::make_shared<QCollator>(QLocale());
    collator->setCaseSensitivity(Qt::CaseInsensitive);
    collator->setNumericMode(false);
    return [collator](std::string_view a, std::string_view b) {
        // Most comparisons in a tree rebuild meet equal spellings; skip the conversion.
        if (a.size() == b.size() && text::compareIgnoringCase(a, b) == 0)
            return 0;
        const int c =
            collator->compare(QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size())),
                              QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())));
        // QCollator may return any negative or positive number; this folds it into -1, 0 or 1.
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    };
}

std::string localeTimeSeparator() {
    // The text between the hours and the minutes field, e.g. "HH:mm:ss" gives ":".
    const QString format = QLocale().timeFormat(QLocale::LongFormat);
    const qsizetype hours = format.lastIndexOf(QRegularExpression(QStringLiteral("[hH]")));
    const qsizetype minutes = format.indexOf(QLatin1Char('m'), hours + 1);
    // Covers a missing hour letter and minutes that are missing or directly after the hours. For
    // "HHmm", hours is 1 and minutes 2, so ":" is returned.
    if (hours < 0 || minutes <= hours + 1)
        return ":";
    const QString between = format.mid(hours + 1, minutes - hours - 1).remove(QLatin1Char('\''));
    return between.isEmpty() ? std::string(":") : between.toStdString();
}

}  // namespace tunarium::gui
