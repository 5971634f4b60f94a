/*
 * Chooses one language code from the system's and looks texts up in a parsed XML table by id and
 * that code. init() sets the code and fills the table together. A getText() before it finds no
 * table, traces a message and returns an empty string.
 */
#include "tessark/Language.h"

#include <algorithm>
#include <cctype>
#include <pugixml.hpp>

#include "stage/Stage.h"
#include "tessark/Texts.h"

namespace tessark {
namespace {

pugi::xml_document languageXML;

// A code containing "BR" or "PT" becomes "BRPT", so "pt" and "pt_BR" agree. Otherwise the whole
// code must equal a supported one: "de" gives "DE", "nl" gives "EN".
std::string choose(std::string code) {
    for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    if (code.find("BR") != std::string::npos || code.find("PT") != std::string::npos) return "BRPT";
    return std::ranges::count(Language::supportedLanguages, code) > 0 ? code : "EN";
}

}  // namespace

void Language::init() {
    language = choose(stage::Stage::current().host.system.language());
    languageXML.load_buffer(Texts::texts.data(), Texts::texts.size(), pugi::parse_default | pugi::parse_trim_pcdata);
}

std::string Language::getText(const std::string& id) {
    const pugi::xml_node table = languageXML.child("language");
    if (!table) stage::trace("Error Language.geString() :: NoTable -> the texts have not been loaded");
    return table.find_child_by_attribute("lang", "id", id.c_str()).child_value(language.c_str());
}

}  // namespace tessark
