#pragma once

// The null window system installed for one test, and whatever was installed before put back after.

#include "NullWindowSystem.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class NullWindows {
public:
    NullWindows() : previous_(InstallWindowSystem(std::make_unique<TNullWindowSystem>())) {}
    ~NullWindows() { InstallWindowSystem(std::move(previous_)); }

    NullWindows(const NullWindows&) = delete;
    NullWindows& operator=(const NullWindows&) = delete;

    TNullWindowSystem& operator*() const { return static_cast<TNullWindowSystem&>(*FindWindowSystem()); }
    TNullWindowSystem* operator->() const { return &**this; }

    // The requests that begin with one of the words, in order.
    std::vector<std::string> Requests(std::initializer_list<std::string_view> words) const
    {
        std::vector<std::string> chosen;
        for (const std::string& request : (*this)->Requests()) {
            for (const std::string_view word : words) {
                if (std::string_view(request).starts_with(word)) {
                    chosen.push_back(request);
                    break;
                }
            }
        }
        return chosen;
    }

private:
    std::unique_ptr<TWindowSystem> previous_;
};
