#include "tables/TableDocuments.h"

namespace amort::plan {

namespace {

std::string TwoDigits(std::int64_t value) {
    const std::string digits = std::to_string(value);
    return value >= 0 && value <= 9 ? "0" + digits : digits;
}

void AppendField(std::string& line, std::string_view field, char separator) {
    const bool quoted =
        field.find_first_of(std::string{separator, '"', '\r', '\n'}) != std::string_view::npos;
    if (!quoted) {
        line.append(field);
        return;
    }
    line += '"';
    for (const char c : field) {
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
}

void AppendLine(std::string& csv, const std::vector<std::string>& fields, char separator) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) csv += separator;
        AppendField(csv, fields[i], separator);
    }
    csv += "\r\n";
}

// A row of the rate columns beside a grid row: every field but the year's.
void AppendRates(std::vector<std::string>& fields, const std::vector<std::string>& rates,
                 std::size_t width) {
    for (std::size_t i = 1; i < width; ++i) fields.push_back(i < rates.size() ? rates[i] : "");
}

}  // namespace

std::string TableTitle(bool linear) {
    return linear ? "Tableau linéaire" : "Tableau dégressif";
}

std::vector<std::string> AssetFields(const Record& record, bool linear) {
    return {linear ? "Amortissement linéaire" : "Amortissement dégressif",
            record.byYears ? "Durée : " + std::to_string(record.duration) + " ans"
                           : "Taux : " + std::to_string(record.duration) + " %",
            "Acquisition : " + TwoDigits(record.day) + "/" + TwoDigits(record.month) + "/" +
                TwoDigits(record.year),
            "VO : " + std::to_string(record.value)};
}

std::string FileName(bool linear, std::string_view extension) {
    return std::string(linear ? "amortissement-lineaire." : "amortissement-degressif.") +
           std::string(extension);
}

std::string CsvOf(const std::vector<std::string>& asset, const TextTable& grid,
                  const TextTable* rates, char decimalSeparator) {
    const char separator = decimalSeparator == ',' ? ';' : ',';
    std::string csv = "\xEF\xBB\xBF";  // the byte-order mark, so that spreadsheets read UTF-8
    AppendLine(csv, asset, separator);
    std::vector<std::string> header = grid.header;
    const std::size_t width = rates ? rates->header.size() : 0;
    if (rates) AppendRates(header, rates->header, width);
    AppendLine(csv, header, separator);
    for (std::size_t r = 0; r < grid.rows.size(); ++r) {
        std::vector<std::string> fields = grid.rows[r];
        if (rates) {
            AppendRates(fields,
                        r < rates->rows.size() ? rates->rows[r] : std::vector<std::string>{},
                        width);
        }
        AppendLine(csv, fields, separator);
    }
    return csv;
}

}  // namespace amort::plan
