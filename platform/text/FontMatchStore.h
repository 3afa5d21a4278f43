// fontconfig's answers to font requests, kept in a file between runs. Loading fontconfig's
// configuration and its font set costs tens of millions of instructions at every start, while
// a start asks only a few requests: with their answers on disk, a start that asks nothing new
// does not load fontconfig at all. An answer counts only while its font file has the size and
// time it had, and the whole file only while fontconfig's configuration, its caches and the
// settings it reads from the environment are as they were; anything else is a miss.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/text/FontMapper.h"

namespace plush::text {

// A request as fontconfig sees it: face, weight (100 … 900), italic, charset.
using MatchKey = std::tuple<std::string, int, bool, std::uint8_t>;
// An answer: the face, or nothing when fontconfig had no match.
using MatchAnswers = std::map<MatchKey, std::optional<MappedFace>>;

// What fontconfig's answers depend on besides the request: its version, the times and sizes of
// its configuration files and folders, of its cache folders and of the font folders, and the
// environment it reads (its own variables and the locale).
std::string FontconfigStamp();

// The answers of the file written with `stamp`, each whose font file is as it was; empty when
// the file is missing, unreadable, damaged, or was written under another stamp.
MatchAnswers ParseMatchStore(std::string_view text, std::string_view stamp);
// The file's text for the answers (those whose font file cannot be read are left out).
std::string FormatMatchStore(const MatchAnswers& answers, std::string_view stamp);

// Keeps the answers in `file` from now on (read on the next request not yet answered in this
// process); an empty name stops keeping them. The program calls it once, before its first font.
void KeepFontMatchesIn(const std::string& file);
// The file under $XDG_CACHE_HOME (or $HOME/.cache) for the answers; empty when neither is known.
std::string DefaultFontMatchFile();

} // namespace plush::text
