#include "web/WebDocuments.h"

#include "web/ChartJson.h"

namespace amort::web {

void WebDocuments::Save(std::string suggestedName, std::string contents) {
    requests_.push_back(
        {{"kind", "save"}, {"name", std::move(suggestedName)}, {"contents", std::move(contents)}});
}

void WebDocuments::Print(std::string suggestedName, TableDocument document) {
    requests_.push_back({{"kind", "print"},
                         {"name", std::move(suggestedName)},
                         {"document", DocumentJson(document)}});
}

std::string WebDocuments::Take() {
    // The texts are the labels', which any bytes typed may reach: invalid UTF-8 as U+FFFD.
    std::string taken =
        requests_.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    requests_ = nlohmann::ordered_json::array();
    return taken;
}

}  // namespace amort::web
