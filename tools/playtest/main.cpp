// Plays the game from commands on standard input, one a line, and answers each with one line of JSON.
// docs/architecture.md lists the commands.

#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "playtest/Driver.h"

namespace {

using nlohmann::json;
using playtest::Error;
using Words = std::vector<std::string>;

// The whole word must be a number: "12px" fails because parsing stops at the p. The comparison is
// written as a negated "at most" so that NaN, which compares false with everything, is refused
// too. The default limit keeps the level number within int.
double number(const std::string& word, double limit = 1e5) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    if (word.empty() || *end != '\0' || !(std::abs(value) <= limit)) throw Error(word + " is not a usable number");
    return value;
}

playtest::Options readOptions(const Words& words) {
    playtest::Options options;
    for (std::size_t i = 0; i < words.size(); i += 2) {
        if (i + 1 == words.size()) throw Error(words[i] + " needs a value");
        const std::string &option = words[i], &value = words[i + 1];
        // Splits a screen size: in "800x600" the x is at 3, which gives 800 and 600. Without an x,
        // --screen falls through to the usage error.
        const std::size_t times = value.find('x');
        if (option == "--seed") {
            // The sign and any fraction are dropped, so -5 gives seed 5. The limit is the largest
            // 32-bit value, which keeps the cast in range.
            options.seed = static_cast<std::uint32_t>(std::abs(number(value, 4294967295.0)));
        } else if (option == "--screen" && times != std::string::npos) {
            const auto side = [](const std::string& word) { return std::max(1, static_cast<int>(number(word, 8192))); };
            options.screen = {side(value.substr(0, times)), side(value.substr(times + 1))};
        } else if (option == "--lang") {
            options.language = value;
        } else if (option == "--save-dir") {
            options.saveFolder = value;
        } else {
            throw Error("usage: playtest [--seed N] [--screen WxH] [--lang CODE] [--save-dir DIR]");
        }
    }
    return options;
}

json describe(playtest::Driver& game, const std::string& path) {
    const stage::Node& part = game.get(path);
    return {{"x", part.x()},
            {"y", part.y()},
            {"rotation", part.rotation()},
            {"alpha", part.alpha()},
            {"visible", part.visible()},
            {"frame", game.frame(path)},
            {"text", game.text(path)}};
}

// Asking has a side effect: sounds() moves its bookmark, so each status lists only what was played
// since the one before.
json describe(playtest::Driver& game) {
    const playtest::Status status = game.status();
    return {{"screen", status.screen},   {"level", status.level},  {"roomState", status.roomState},
            {"closeup", status.closeup}, {"items", status.items},  {"selected", status.selected},
            {"coins", status.coins},     {"sounds", game.sounds()}};
}

json run(playtest::Driver& game, const Words& words) {
    // Matches the name and the argument count together, which tells the two forms of tap apart. It
    // reads words[0], so the line must not be empty.
    const auto is = [&](const char* command, std::size_t arguments) {
        return words[0] == command && words.size() == arguments + 1;
    };
    // Parsed only when an action calls it, since a shorter command has no words[2].
    const auto point = [&] { return stage::Point{number(words[1]), number(words[2])}; };

    if (is("get", 1)) return describe(game, words[1]);
    if (is("status", 0)) return describe(game);

    // The conditions are worked out for the whole table at once, but the actions wait in lambdas,
    // so a bad number in one command cannot disturb another.
    const std::pair<bool, std::function<void()>> commands[] = {
        {is("level", 1), [&] { game.level(static_cast<int>(number(words[1]))); }},
        {is("down", 2), [&] { game.down(point()); }},
        {is("move", 2), [&] { game.move(point()); }},
        {is("up", 2), [&] { game.up(point()); }},
        {is("tap", 2), [&] { game.tap(point()); }},
        {is("tap", 1), [&] { game.tap(words[1]); }},
        {is("drag", 3), [&] { game.drag(words[1], number(words[2]), number(words[3])); }},
        {is("turn", 2), [&] { game.turn(words[1], number(words[2])); }},
        {is("item", 1), [&] { game.item(words[1]); }},
        {is("back", 0), [&] { game.back(); }},
        {is("key", 0), [&] { game.key(); }},
        {is("wait", 1), [&] { game.wait(number(words[1])); }},
        {is("shot", 1), [&] { game.shot(words[1]); }},
    };
    for (const auto& [meant, act] : commands) {
        if (!meant) continue;
        act();
        return json::object();
    }
    throw Error("no such command, or not with these arguments: " + words[0]);
}

}  // namespace

// The outer handler takes failures in the options or at the start and exits with 1. A failing
// command is caught inside the loop and only spoils its own answer.
int main(int argc, char** argv) try {
    playtest::Driver game(readOptions({argv + 1, argv + argc}));
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream stream(line);
        // Splits at white space, so a path or file name with a space in it cannot be given.
        const Words words(std::istream_iterator<std::string>(stream), {});
        if (words.empty()) continue;
        nlohmann::ordered_json answer{{"ok", true}};
        try {
            answer.update(run(game, words));
        } catch (const std::exception& error) {
            answer = {{"ok", false}, {"error", error.what()}};
        }
        // Invalid UTF-8 is replaced because dump would otherwise throw here, outside the inner
        // handler, and end the session. The flush lets a caller that waits for each answer go on.
        std::cout << answer.dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
