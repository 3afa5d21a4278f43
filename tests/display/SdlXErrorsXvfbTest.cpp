// X errors on a real server: a request to a window that has gone (asynchronous, so any
// program meets it) does not end the program, as Xlib's own handler would.
#include <gtest/gtest.h>

#include <string>

#include "platform/display/sdl/SdlDisplay.h"
#include "tests/support/XvfbServer.h"

// Last: Xlib's macros (None, Bool …) would otherwise reach into the headers above.
#include <X11/Xlib.h> // NOLINT(llvm-include-order)

namespace plush::display {
namespace {

TEST(SdlXErrorsOnXvfb, AnEventSentToAGoneWindowIsNotFatal) {
    std::string error;
    auto xvfb = plush::test::XvfbSession::Start(640, 480, error);
    ASSERT_TRUE(xvfb) << error;
    auto display = SdlDisplay::Open(error);
    ASSERT_TRUE(display) << error;
    // A connection of its own, as SDL keeps one for its wake-ups: the handler is the process's.
    ::Display* x = XOpenDisplay(xvfb->Server().DisplayName().c_str());
    ASSERT_NE(x, nullptr);
    const ::Window gone = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(x, gone);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = gone;
    event.xclient.format = 32;
    XSendEvent(x, gone, False, NoEventMask, &event);
    XSync(x, False); // the error comes back here; the default handler would exit
    XCloseDisplay(x);
    SUCCEED();
}

} // namespace
} // namespace plush::display
