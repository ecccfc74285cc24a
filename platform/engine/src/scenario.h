#pragma once
// Scenario files: the modules, world objects and elements of a small world, and a timeline
// of events to run through the engine.
#include <stdexcept>
#include <string>

#include "qel/engine/engine.h"

namespace qel::engine {

// A fault in a scenario, named by file and place.
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the file and runs it on the engine. Throws ScenarioError on bad input.
void RunScenarioFile(Engine& engine, const std::string& path);
// The same for a text already read; `origin` names it in messages.
void RunScenarioText(Engine& engine, const std::string& text, const std::string& origin);

}  // namespace qel::engine
