#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/texts.h"

/// What a language is made of. Only the text tables and their test include this.
namespace corvanta {

struct LabelRow {
  std::string_view key;
  std::string text;
};

struct RulesSection {
  std::string_view heading;
  std::vector<std::string_view> rules;
};

/// The words from which the Field tables are put together. The rows of a payment list carry the
/// blanks that line up their dashes.
struct FieldWords {
  struct Product {
    std::string_view title;
    std::string_view lower_case;
  };
  struct Name {
    std::string_view full;
    std::string_view brief;  ///< Only where `full` does not fit a small card.
  };

  /// For each colour, in board order. Its two groups make the same three products.
  std::array<std::array<Product, 3>, kLastFirmGroup / 2> products;
  std::array<Name, 4> resources;
  std::array<Name, 4> transport;
  Name gold;
  std::string_view start;
  std::array<std::string_view, 8> kinds;  ///< By FieldKind.

  std::string_view cost;
  std::string_view pledged_for;

  std::string_view bare_rent;
  std::string_view cheap_organization_rent;
  std::string_view dear_organization_rent;
  std::array<std::string_view, 3> equipped_rents;
  std::array<std::string_view, 3> equipment_prices;
  std::array<std::string_view, 4> fields_held;
  std::array<std::string_view, 3> seller_lists;
  std::string_view gold_list;
};

/// Needs `texts.cheques`.
void WriteFields(Texts& texts, const FieldWords& words);
void WriteLabels(Texts& texts, std::span<const LabelRow> labels);
/// A line for each numbered heading, led by tabs; a line for each rule, led by a bullet and a tab;
/// and an empty line between two sections.
std::string RulesText(const std::vector<RulesSection>& sections);
std::string Underlined(std::string_view text, int underscores);
std::string Indented(int blanks, std::string_view text);

Texts Russian();
std::vector<LabelRow> RussianLabels();
std::string RussianRules();
std::array<std::string, kTooltipCount + 1> RussianTooltips();

Texts English();
std::vector<LabelRow> EnglishLabels();
std::string EnglishRules();
std::array<std::string, kTooltipCount + 1> EnglishTooltips();

}  // namespace corvanta
