// The tag editor command (ActionEditTagsExecute): one dialog per selected record, or none after
// "Change All"; what is confirmed goes into the file's ID3v1 tag and into the record.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/catalog/record.h"
#include "core/edit/edit_context.h"
#include "core/edit/tag_form.h"

namespace tunarium::edit {

// What kept a record's file or record from taking the confirmed values.
struct TagEditProblem {
    enum class Kind {
        NotWritten,    // the tag could not be written; `applied`: the record changed anyway
        PathNotFound,  // no file at the new path; `applied`: the path was taken anyway
        IoError,       // reading or writing the file failed; the walk ended there
    };
    Kind kind;
    std::size_t record;
    std::string file;  // Path + Filename as the record held them
    std::string text;  // the tag component's error, or the system's
    bool applied = false;
};

struct TagEditSummary {
    bool nothingSelected = false;
    std::size_t changed = 0;  // records that took the confirmed values
    std::vector<TagEditProblem> problems;
};

// The values a record's dialog opens with: a locked field's remembered value, else the
// record's own; each as its field can hold it, the genre by the list's rule.
TagFormValues prefilledValues(const catalog::Record& record, const TagLocks& locked,
                              const TagFormValues& remembered);

// Walks the records the command acts on in grid order; ends at the last, at "Skip All", at
// "Abort" in a question, or at an input/output error (told with the file and the system's
// reason). Whichever way it ends the catalog is marked modified and every view refreshed.
TagEditSummary ActionEditTagsExecute(EditContext& context,
                                     views::ActOn scope = views::ActOn::MarkedRows);
// The tree popup's "Edit Id3 Tags...": every row of the grid.
TagEditSummary MenuTreeIdClick(EditContext& context);

// The message that ends the walk at an input/output error.
std::string tagIoErrorText(const std::string& file, const std::string& reason);

}  // namespace tunarium::edit
