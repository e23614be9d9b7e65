/*
 * Starts programs detached through posix_spawn. Before returning, it waits briefly in case the
 * child ends at once; any child still running after that is kept in running_. Ended children are
 * reaped on each later start and on destruction, so none stays a zombie. A start counts as
 * successful once the spawn call succeeds, whether or not the child keeps running.
 */
#include "platform/posix_program_starter.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <thread>

// Passed to posix_spawn so the child inherits this process's environment.
extern char** environ;

namespace tunarium::platform {

namespace {

// posix_spawn's attributes and file actions, released on every way out.
class SpawnSetup {
public:
    SpawnSetup() {
        posix_spawnattr_init(&attributes_);
        posix_spawn_file_actions_init(&actions_);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions_);
        posix_spawnattr_destroy(&attributes_);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    posix_spawnattr_t* attributes() { return &attributes_; }
    posix_spawn_file_actions_t* actions() { return &actions_; }

private:
    posix_spawnattr_t attributes_;
    posix_spawn_file_actions_t actions_;
};

bool ended(pid_t pid) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    // WNOHANG keeps the check from blocking. ECHILD means the pid is no longer a child of this
    // process, which also counts as ended.
    return r == pid || (r < 0 && errno == ECHILD);
}

}  // namespace

PosixProgramStarter::~PosixProgramStarter() {
    reapEnded();
}

void PosixProgramStarter::reapEnded() {
    // Reaps and drops every recorded child that has ended; those still running stay in running_.
    std::erase_if(running_, ended);
}

bool PosixProgramStarter::start(const std::string& program,
                                const std::vector<std::string>& arguments) {
    reapEnded();
    if (program.empty())
        return false;

    // argv[0] is the program path itself, and the list ends with a null pointer. The pointers
    // refer to strings that outlive the spawn call.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    SpawnSetup setup;
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    // The child starts in a new session with no blocked signals and every signal at its default
    // action, whatever this process has set.
    posix_spawnattr_setsigmask(setup.attributes(), &none);
    posix_spawnattr_setsigdefault(setup.attributes(), &all);
    posix_spawnattr_setflags(setup.attributes(),
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // All three standard streams go to /dev/null, so the child never writes into this process's
    // terminal.
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(setup.actions(), fd, "/dev/null",
                                         fd == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
    }

    pid_t pid = 0;
    // posix_spawn, unlike posix_spawnp, does not search PATH, so the program must be given as a
    // path.
    if (posix_spawn(&pid, program.c_str(), setup.actions(), setup.attributes(), argv.data(),
                    environ) != 0)
        return false;

    // A child that ends within settle_ is reaped here and never recorded. One still running at the
    // deadline is kept for a later reapEnded.
    const auto deadline = std::chrono::steady_clock::now() + settle_;
    while (!ended(pid)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            running_.push_back(pid);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace tunarium::platform
