#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tessark {

/// Looks texts up in the player's language, which is chosen once, from the system's.
class Language {
public:
    static constexpr std::array<std::string_view, 6> supportedLanguages{"EN", "DE", "FR", "IT", "BRPT", "ES"};

    /// One of the supported languages.
    static inline std::string language = "EN";

    static void init();

    /// Empty when the table has no such text.
    static std::string getText(const std::string& id);
};

}  // namespace tessark
