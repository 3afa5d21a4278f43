// The message loop's internals: what feeds input while the loop would wait.
#pragma once

#include <functional>

namespace plush::user {

// Called when a message loop has nothing to do; returns false when it has
// nothing to feed either. A script run installs one so that a modal loop
// entered in the middle of the script goes on with the script.
using IdleFeeder = std::function<bool()>;
void SetIdleFeeder(IdleFeeder feeder);
bool FeedIdle();
// Runs the application's idle step (SetIdleProcessor), if it installed one.
void RunIdleProcessor();

} // namespace plush::user
