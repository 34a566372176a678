#pragma once

#include <iosfwd>

namespace drive {

// Runs the commands of docs/driver.md, one a line, on a new driver, and answers each at once with a line of JSON.
// True if none failed.
bool runScript(std::istream& commands, std::ostream& answers);

}  // namespace drive
