// The desktop's "open": a web address in the browser, a "mailto:" address in the mail program,
// a file in its viewer. The window's implementation asks the desktop; tests record the targets.
#pragma once

#include <string>

namespace tunarium::web {

class ShellOpener {
public:
    virtual ~ShellOpener() = default;
    // `target` is an absolute file path, a web address or a "mailto:" address. Whether the
    // desktop managed to open it is not looked at: nothing is reported either way.
    virtual void OpenWithShell(const std::string& target) = 0;
};

}  // namespace tunarium::web
