// Mapping a font request to an installed font file through fontconfig's own
// substitution, with DejaVu Sans as the fallback that is always there.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Font.h"

namespace plush::text {

struct MappedFace {
    std::string path;
    int index = 0; // face index inside the file
    std::string family;
};

// fontconfig's best match for the request, or nothing when fontconfig
// cannot answer. The one configuration of the process is loaded on first use.
// A classic interface face is first asked for as its stand-ins, in order.
// Requests that differ only in height, underline or strike-out share one match.
std::optional<MappedFace> MatchInstalledFont(const FontRequest& request);
// The requests fontconfig has been asked to match so far; for tests.
std::size_t MatchedRequestCount();

// The installed faces of similar width that stand in for a classic interface
// face ("MS Sans Serif", "Tahoma", "Segoe UI" …), best first; empty for other faces.
const std::vector<std::string>& StandInFaces(std::string_view face);

// The DejaVu Sans file nearest the requested style, opened without asking fontconfig.
MappedFace FallbackFace(const FontRequest& request);

// The language fontconfig is asked to cover for a charset, or nullptr for
// charsets that ask for no particular script.
const char* LanguageForCharset(std::uint8_t charset);

// The request's weight in 100 … 900; 0 (don't care) counts as regular.
int NormalisedWeight(int weight);

} // namespace plush::text
