// Font lookup through fontconfig, with the substitutions that map the
// platform's font names to metric-compatible Debian faces.
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <utility>

#include "platform/SysUtils.hpp"
#include "platform/text/Text.hpp"

namespace text {
namespace {

// Lookup's last resort when the requested family has no match; if this face is missing too, the
// lookup ends in an exception.
constexpr const char* SansFamily = "Liberation Sans";

String SubstituteFamily(const String& Family) {
    static const std::pair<const char*, const char*> substitutes[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
        {"Times New Roman", "Liberation Serif"},
    };
    // The first matching entry wins; a name outside the table goes to fontconfig unchanged.
    for (const auto& [name, face] : substitutes)
        if (SameText(Family, name)) return face;
    return Family;
}

// The platform's own configuration, loaded once and destroyed at exit so
// that leak checkers see it freed. Fontconfig's global one is left to the
// other libraries of the process (a toolkit's text): finishing fontconfig
// at exit under them aborts the program.
class TFontconfigSession {
public:
    TFontconfigSession() : FConfig(FcInitLoadConfigAndFonts()) {
        if (!FConfig) throw Exception("fontconfig could not load its configuration");
    }
    ~TFontconfigSession() { FcConfigDestroy(FConfig); }
    TFontconfigSession(const TFontconfigSession&) = delete;
    TFontconfigSession& operator=(const TFontconfigSession&) = delete;
    FcConfig* Config() const { return FConfig; }

private:
    FcConfig* FConfig;
};

FcConfig* PlatformConfig() {
    static const TFontconfigSession session;
    return session.Config();
}

struct TPatternDeleter {
    void operator()(FcPattern* Pattern) const { FcPatternDestroy(Pattern); }
};
using TPattern = std::unique_ptr<FcPattern, TPatternDeleter>;

TPattern Query(const String& Family, TFontStyles Style) {
    TPattern pattern(FcPatternCreate());
    if (!pattern) throw Exception("fontconfig could not allocate a font pattern");
    const bool bold = Style.Contains(TFontStyle::fsBold);
    const bool italic = Style.Contains(TFontStyle::fsItalic);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(Family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(PlatformConfig(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

// A face can carry several family names, such as translated ones, so each index is tried until
// fontconfig reports no further value.
bool HasFamily(FcPattern* Match, const String& Family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(Match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (SameText(reinterpret_cast<const char*>(name), Family)) return true;
    return false;
}

// The file of the face fontconfig picks, if that face really is Family
// (fontconfig otherwise answers with some unrelated default).
std::optional<String> MatchFamily(const String& Family, TFontStyles Style) {
    TPattern pattern = Query(Family, Style);
    FcResult result = FcResultNoMatch;
    TPattern match(FcFontMatch(PlatformConfig(), pattern.get(), &result));
    FcChar8* file = nullptr;
    if (!match || !HasFamily(match.get(), Family) ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return std::nullopt;
    String path = reinterpret_cast<const char*>(file);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    return path;
}

// Without its faces the program can draw no text at all, and the controls
// that swallow a failed paint would show blank pictures: the program ends
// with one line naming what is missing, whoever called.
[[noreturn]] void NoFontFile(const String& Family, const String& Face) {
    String sought = "'" + Face + "'";
    if (!SameText(Face, Family)) sought += " (for '" + Family + "')";
    const String found = SameText(Face, SansFamily)
                             ? "no " + sought
                             : "neither " + sought + " nor the fallback '" + SansFamily + "'";
    std::cout.flush();
    std::cerr << program_invocation_short_name << ": cannot draw text: fontconfig finds " << found
              << "; install the package fonts-liberation" << std::endl;
    std::exit(1);
}

String Lookup(const String& Family, TFontStyles Style) {
    const String face = SubstituteFamily(Family);
    if (auto file = MatchFamily(face, Style)) return *file;
    if (auto file = MatchFamily(SansFamily, Style)) return *file;
    NoFontFile(Family, face);
}

}  // namespace

String ResolveFontFile(const String& Family, TFontStyles Style) {
    // Only the styles that choose a face take part in the lookup.
    const TFontStyles faceStyle = Style * TFontStyles{TFontStyle::fsBold, TFontStyle::fsItalic};
    static std::map<std::pair<String, std::uint64_t>, String> cache;
    // The key holds the name as requested, before substitution, so "Arial" and "Liberation Sans"
    // get separate entries even when they share a file.
    const auto key = std::make_pair(Family, faceStyle.Mask());
    auto found = cache.find(key);
    // Lookup finishes before emplace inserts anything, so a failed search is not cached and a
    // later call searches again.
    if (found == cache.end()) found = cache.emplace(key, Lookup(Family, faceStyle)).first;
    return found->second;
}

}  // namespace text
