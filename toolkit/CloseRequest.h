// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

// Records a request to close the window while a command that serves events
// is running, and honours it when the outermost such command returns.
class CloseRequest {
public:
    // honour runs when a recorded request can be carried out.
    explicit CloseRequest(std::function<void()> honour) : honour_(std::move(honour)) {}

    // Called by the window's close event: true when the window may close now.
    bool request();
    bool requested() const { return requested_; }

    // Marks a running command for its lifetime; nests.
    class Busy {
    public:
        explicit Busy(CloseRequest& owner) : owner_(owner) { ++owner_.depth_; }
        ~Busy() { owner_.leave(); }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        CloseRequest& owner_;
    };

private:
    void leave();

    std::function<void()> honour_;
    int depth_ = 0;
    bool requested_ = false;
};
