// The desktop's "open" for the core's web and help commands, through QDesktopServices.
#pragma once

#include "core/web/shell_opener.h"

namespace tunarium::gui {

class DesktopShellOpener : public web::ShellOpener {
public:
    // An absolute path opens as a local file; anything else is taken as an address. The
    // desktop's answer is not looked at.
    void OpenWithShell(const std::string& target) override;
};

}  // namespace tunarium::gui
