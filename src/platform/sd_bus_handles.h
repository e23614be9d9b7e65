// Owning handles for sd-bus messages and errors, released on every way out.
#pragma once

#include <systemd/sd-bus.h>

namespace tunarium::platform {

// A message filled in through out(): a call's reply, or a request being built.
class SdBusMessageHolder {
public:
    SdBusMessageHolder() = default;
    ~SdBusMessageHolder() { sd_bus_message_unref(message_); }
    SdBusMessageHolder(const SdBusMessageHolder&) = delete;
    SdBusMessageHolder& operator=(const SdBusMessageHolder&) = delete;
    sd_bus_message** out() { return &message_; }
    sd_bus_message* get() const { return message_; }

private:
    sd_bus_message* message_ = nullptr;
};
using SdBusReply = SdBusMessageHolder;

class SdBusError {
public:
    SdBusError() = default;
    ~SdBusError() { sd_bus_error_free(&error_); }
    SdBusError(const SdBusError&) = delete;
    SdBusError& operator=(const SdBusError&) = delete;
    sd_bus_error* get() { return &error_; }

private:
    sd_bus_error error_ = SD_BUS_ERROR_NULL;
};

}  // namespace tunarium::platform
