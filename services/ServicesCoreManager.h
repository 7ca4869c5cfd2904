#pragma once
#include <functional>
#include <string>

namespace Engine {
class Task;
}

// The engine vendor's services core. On the desktop its initialisation is
// recorded in the event log under the service name "services_core" with its
// environment name; an initialisation error is logged and the start-up goes on.
class ServicesCoreManager {
public:
    ServicesCoreManager();
    ~ServicesCoreManager();
    static inline ServicesCoreManager* Instance = nullptr;

    std::string environment = "production";

    // Initialises the services core; completes whether or not that worked.
    Engine::Task Load();

    // Runs the initialisation with the environment name; the desktop one
    // records it. Tests put a failing one here.
    std::function<void(const std::string& environment)> Initialize;
};
