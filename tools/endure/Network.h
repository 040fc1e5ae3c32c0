#pragma once

#include <functional>
#include <string>

namespace Tarvok {

// What lies between the game and its server.
struct Network {
    enum class State {
        Up,
        Slow,      // answers come late, some after the game has given up
        Refusing,  // every transfer fails at once
        Gateway,   // every transfer gets an error page
        Deaf,      // requests are carried out, and their answers lost
    };

    // The server that tells the time, which is apart from the one that carries out commands. Each run's begins as
    // the trial sets it, and answers once it has done what is set.
    struct TimeServer {
        bool isDown = false;    // for the whole run
        int refusals = 0;       // of the first requests, each answered with an error at once
        int lateAnswers = 0;    // of the requests after those, each answered that many seconds late, or timed out
        float lateSeconds = 0;  // when longer than the request waits
        bool IsLate() const { return isDown || refusals > 0 || lateAnswers > 0; }
    };

    // Puts it in the way of the run's transfers. It has to outlive the run.
    void Install();

    State state = State::Up;
    TimeServer clock;
    // Gets the body of each answer on its way to the game.
    std::function<void(std::string& body)> tamper;
};

}  // namespace Tarvok
