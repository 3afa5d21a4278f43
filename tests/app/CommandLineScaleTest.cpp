// --scale: the screen's density from the command line, 1 to 3 in quarter steps, anything else
// refused naming the value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace plush::app {
namespace {

CommandLine Parse(const std::vector<std::string>& args) {
    return ParseCommandLine(args);
}

TEST(CommandLineScale, QuarterStepsFromOneToThreeGiveTheirDensity) {
    const struct {
        const char* scale;
        int dpi;
    } rows[] = {{"1", 96},     {"1.0", 96}, {"1.25", 120},  {"1.5", 144},  {"1.50", 144},
                {"1.75", 168}, {"2", 192},  {"2.00", 192},  {"2.25", 216}, {"2.5", 240},
                {"2.75", 264}, {"3", 288},  {"3.000", 288}, {"01.5", 144}};
    for (const auto& row : rows) {
        EXPECT_EQ(Parse({"--scale", row.scale}).dpi, row.dpi) << row.scale;
        EXPECT_EQ(Parse({"--headless", "--scale", row.scale, "--clientshot", "x.png"}).dpi, row.dpi)
            << row.scale;
    }
    EXPECT_EQ(Parse({}).dpi, 0) << "without --scale the display's own density holds";
}

TEST(CommandLineScale, AnythingElseIsRefusedNamingTheValue) {
    for (const char* bad :
         {"0.75", "0",   "3.25", "4",   "1.3", "1.125", "2.", ".5", "-2",   "+2",
          "2x",   "1,5", "two",  "1e0", "nan", "inf",   " 2", "2 ", "1000", "99999999999"}) {
        try {
            Parse({"--scale", bad});
            ADD_FAILURE() << "accepted " << bad;
        } catch (const CommandLineError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("--scale: '") + bad + "' is not a scale from 1 to 3 in steps of 0.25");
        }
    }
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--scale"}, {"--scale", ""}, {"--scale", "2", "--scale", "2"}})
        EXPECT_THROW(Parse(args), CommandLineError) << args.size();
}

} // namespace
} // namespace plush::app
