// The disk choice dialog of the disk report: a list of disks, the first one preselected.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tunarium::exporting {

class DiskChoiceDialog {
public:
    virtual ~DiskChoiceDialog() = default;
    // The entry the user chose from `disks` ("Export..."); nothing for "Cancel".
    virtual std::optional<std::string> chooseDisk(const std::vector<std::string>& disks) = 0;
};

}  // namespace tunarium::exporting
