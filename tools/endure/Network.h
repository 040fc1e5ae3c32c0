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

    // Puts it in the way of the run's transfers. It has to outlive the run.
    void Install();

    State state = State::Up;
    // Gets the body of each answer on its way to the game.
    std::function<void(std::string& body)> tamper;
};

}  // namespace Tarvok
