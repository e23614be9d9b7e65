#include "core/edit/tag_editor.h"

#include <array>
#include <filesystem>

#include "core/app/messages.h"
#include "core/edit/tag_fields.h"
#include "core/tags/id3v1_block.h"
#include "core/tags/mp3_file.h"
#include "core/tags/tag_io_error.h"

namespace tunarium::edit {
namespace {

using app::Answer;
using catalog::Field;

std::string fullName(const catalog::Record& record) {
    std::string name(record[Field::Path]);
    name += record[Field::Filename];
    return name;
}

// The record's value of each of the nine fields (the genre as its list position).
TagFormValues recordValues(const catalog::Record& record) {
    TagFormValues v;
    v.Title = record[Field::Title];
    v.Artist = record[Field::Artist];
    v.Album = record[Field::Album];
    v.Year = record[Field::Year];
    v.Genre = genrePosition(record[Field::Genre]);
    v.Comment = record[Field::Comment];
    v.Cover = record[Field::Cover];
    v.Disk = record[Field::Disk];
    v.Path = record[Field::Path];
    return v;
}

// Sets the tag component's fields and saves: the tag is written whether it changed or not.
void writeTag(tags::TMP3Info& info, const std::string& file, const TagFormValues& v) {
    info.setFilename(file);
    info.setTitle(v.Title);
    info.setArtist(v.Artist);
    info.setAlbum(v.Album);
    info.setYear(v.Year);
    info.setGenreID(static_cast<std::uint8_t>(v.Genre));
    info.setComment(v.Comment);
    info.Save();
}

// The catalog's share of the confirmed values, all in one new value for the record.
void applyToRecord(catalog::Record& record, const TagFormValues& v) {
    std::array<std::string_view, catalog::kFieldCount> values;
    for (int i = 0; i < catalog::kFieldCount; ++i)
        values[static_cast<std::size_t>(i)] = record.get(i);
    auto set = [&values](Field f, std::string_view value) {
        values[static_cast<std::size_t>(catalog::fieldIndex(f))] = value;
    };
    set(Field::Title, v.Title);
    set(Field::Artist, v.Artist);
    set(Field::Album, v.Album);
    set(Field::Year, v.Year);
    set(Field::Genre, genreName(v.Genre));
    set(Field::Comment, v.Comment);
    set(Field::Cover, v.Cover);
    set(Field::Disk, v.Disk);
    record = catalog::Record(values);
}

// What the user is told of an input/output error: the system's reason, or for a file shorter
// than a tag (which the tag component refuses as an invalid argument) that it is too short.
std::string ioErrorReason(const std::string& file, const tags::TagIoError& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (!ec && size < tags::kId3v1Size)
        return "The file is shorter than an ID3 tag (128 bytes).";
    return error.code().message();
}

// The walk's state: the remembered values, the lock buttons and the three switches.
class TagEditorWalk {
public:
    TagEditorWalk(EditContext& context, views::ActOn scope) : c_(context), scope_(scope) {}

    TagEditSummary run() {
        const std::vector<std::size_t> records = views::RecordsActedOn(c_.grid, scope_);
        if (records.empty()) {
            c_.messages.inform(app::MessageKind::Error, app::Message(app::kMsgNothingSelected));
            summary_.nothingSelected = true;
            return summary_;
        }
        const std::string selected = std::to_string(records.size());
        for (std::size_t k = 1; k <= records.size(); ++k) {
            const std::size_t index = records[k - 1];
            TagForm form;
            form.currentFile =
                "Current file: " + std::string(c_.session.catalog[index][Field::Filename]);
            form.itemsLeft = "Items left: " + std::to_string(records.size() - k);
            form.selectedItems = "Selected items: " + selected;
            if (!handle(index, form))
                break;
        }
        // Whichever way the walk ended, even with nothing changed.
        c_.session.justFoundOnDisk.clear();  // a scan's findings name the files where they were
        c_.session.modified = true;
        c_.refresher.refresh(app::kRefreshAll);
        return summary_;
    }

private:
    enum class Next { Go, NextRecord, EndWalk };

    // One record; false ends the walk.
    bool handle(std::size_t index, TagForm& form) {
        const catalog::Record& record = c_.session.catalog[index];
        form.values = prefilledValues(record, locked_, remembered_);
        form.locked = locked_;
        if (!changeAll_) {
            const TagFormAnswer answer = c_.tagForm.showTagForm(form);
            locked_ = answer.locked;
            switch (answer.result) {
                case TagFormResult::Skip:
                    return true;
                case TagFormResult::SkipAll:
                    return false;
                case TagFormResult::ChangeAll:
                    changeAll_ = true;
                    break;
                case TagFormResult::Change:
                    break;
            }
            form.values = limitFields(answer.values);
        }
        remembered_ = form.values;
        const TagFormValues& v = form.values;
        const std::string file = fullName(record);

        // A record whose folder names no file here is told as a missing file.
        bool saved = false;
        std::string error(tags::kSaveMissingText);
        if (isAbsoluteName(file)) {
            try {
                writeTag(c_.mp3Info, file, v);
            } catch (const tags::TagIoError& e) {
                const std::string reason = ioErrorReason(file, e);
                summary_.problems.push_back({TagEditProblem::Kind::IoError, index, file, reason});
                c_.messages.inform(app::MessageKind::Error, tagIoErrorText(file, reason));
                return false;
            }
            saved = c_.mp3Info.Saved();
            error = c_.mp3Info.Error();
        }
        if (!saved) {
            TagEditProblem problem{TagEditProblem::Kind::NotWritten, index, file, error};
            const Next next =
                skipWriteQuestions_
                    ? Next::Go
                    : question(error + std::string(app::Message(app::kMsgChangeDatabaseAnyway)),
                               skipWriteQuestions_);
            problem.applied = next == Next::Go;
            summary_.problems.push_back(std::move(problem));
            if (next != Next::Go)
                return next == Next::NextRecord;
        }

        const std::string filename(record[Field::Filename]);
        applyToRecord(c_.session.catalog[index], v);
        ++summary_.changed;

        const std::string moved = v.Path + filename;
        if (!skipPathQuestions_ && !(isAbsoluteName(moved) && tags::fileExists(moved))) {
            const Next next = question(std::string(app::Message(app::kMsgFileMissingChangeAnyway)),
                                       skipPathQuestions_);
            summary_.problems.push_back(
                {TagEditProblem::Kind::PathNotFound, index, moved, "", next == Next::Go});
            if (next != Next::Go)
                return next == Next::NextRecord;
        }
        c_.session.catalog[index].set(Field::Path, v.Path);
        return true;
    }

    // An error box with OK, Cancel, Abort and All; All turns `skipFurther` on and goes on.
    Next question(const std::string& text, bool& skipFurther) {
        switch (c_.messages.ask(app::MessageKind::Error, app::Buttons::OkCancelAbortAll, text)) {
            case Answer::All:
                skipFurther = true;
                return Next::Go;
            case Answer::Cancel:
                return Next::NextRecord;
            case Answer::Abort:
                return Next::EndWalk;
            default:
                return Next::Go;
        }
    }

    EditContext& c_;
    views::ActOn scope_;
    TagEditSummary summary_;
    TagFormValues remembered_;  // empty at the start: no texts, the genre of no name ("Pop")
    TagLocks locked_{};
    bool changeAll_ = false;
    bool skipWriteQuestions_ = false;
    bool skipPathQuestions_ = false;
};

}  // namespace

TagFormValues prefilledValues(const catalog::Record& record, const TagLocks& locked,
                              const TagFormValues& remembered) {
    TagFormValues values = recordValues(record);
    for (std::size_t i = 0; i < kTagFieldCount; ++i) {
        if (!locked[i])
            continue;
        const auto field = static_cast<TagField>(i);
        if (field == TagField::Genre)
            values.Genre = remembered.Genre;
        else
            setFieldText(values, field, fieldText(remembered, field));
    }
    return limitFields(std::move(values));
}

TagEditSummary ActionEditTagsExecute(EditContext& context, views::ActOn scope) {
    return TagEditorWalk(context, scope).run();
}

TagEditSummary MenuTreeIdClick(EditContext& context) {
    if (context.selectAllRows)
        context.selectAllRows();
    return ActionEditTagsExecute(context, views::ActOn::AllRows);
}

std::string tagIoErrorText(const std::string& file, const std::string& reason) {
    return "Unable to read or write file : " + file + ".\n" + reason;
}

}  // namespace tunarium::edit
