#pragma once
#include <string>

namespace Engine {
class Task;
}

// The engine vendor's services core. The desktop build has no vendor
// services to start; the start-up step completes and says so in the log.
class ServicesCoreManager {
public:
    ServicesCoreManager();
    ~ServicesCoreManager();
    static inline ServicesCoreManager* Instance = nullptr;

    std::string environment = "production";

    Engine::Task Load();
};
