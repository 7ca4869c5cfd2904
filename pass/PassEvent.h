#pragma once
#include <functional>
#include <utility>
#include <vector>

// A class-wide notification with arguments (a card's index, a dialog's
// close flag): handlers are called in the order they were added; adding
// gives an id for removing the handler again, as the screens do while they
// are shown.
template <class... Args>
class PassEvent {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        handlers_.emplace_back(nextId_, std::move(handler));
        return nextId_++;
    }
    void Remove(int id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    void Raise(Args... args) const {
        const auto handlers = handlers_;
        for (const auto& entry : handlers) entry.second(args...);
    }
    int Count() const { return static_cast<int>(handlers_.size()); }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};
