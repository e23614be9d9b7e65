// Starting an outside program with an argument vector (the Sonique role, and the message
// player's program). No shell is involved: every argument reaches the program as it is.
#pragma once

#include <string>
#include <vector>

namespace tunarium::player {

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts `program` with `arguments` (not counting the program itself). Returns whether
    // it could be started; what the program then does is its own affair.
    virtual bool start(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

}  // namespace tunarium::player
