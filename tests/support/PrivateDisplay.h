#pragma once
#include <string>
#include <sys/types.h>

// An X display of a test's own: a private Xvfb server on a free display
// number, so window tests that move the pointer never share one. It stops
// when the object goes.
class PrivateDisplay {
public:
    PrivateDisplay();
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // False when no Xvfb could be started.
    bool Ready() const { return !name_.empty(); }
    // The display's name, ":N".
    const std::string& Name() const { return name_; }

private:
    pid_t server_ = -1;
    std::string name_;
};
