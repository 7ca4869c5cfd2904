#pragma once
#include <functional>
#include <utility>
#include <vector>

// A notification with parameterless handlers, called in the order they were
// added. Adding gives an id for removing the handler again; a handler may
// add or remove handlers while the notification is being raised (the change
// counts from the next raise).
class HandlerList {
public:
    using Handler = std::function<void()>;

    int Add(Handler handler) {
        handlers_.emplace_back(nextId_, std::move(handler));
        return nextId_++;
    }
    void Remove(int id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    void Raise() const {
        const auto handlers = handlers_;
        for (const auto& entry : handlers) entry.second();
    }
    int Count() const { return static_cast<int>(handlers_.size()); }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};
