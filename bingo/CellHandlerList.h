#pragma once
#include <functional>
#include <utility>
#include <vector>

// A class-wide notification whose handlers take one argument, called in the
// order they were added; adding gives an id for removing the handler.
template <typename Arg>
class CellHandlerList {
public:
    using Handler = std::function<void(Arg)>;

    int Add(Handler handler) {
        handlers_.emplace_back(nextId_, std::move(handler));
        return nextId_++;
    }
    void Remove(int id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    void Raise(Arg arg) const {
        const auto handlers = handlers_;
        for (const auto& entry : handlers) entry.second(arg);
    }
    int Count() const { return static_cast<int>(handlers_.size()); }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};
