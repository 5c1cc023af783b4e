/*
 * Turns a language's word tables into finished texts. WriteFields names every Field by its kind,
 * then lets a DeedWriter overwrite the name of each ownable one and add its deed texts, with
 * prices and rents taken from the rules. The other functions lay out labels, rules and padded
 * lines without knowing the language.
 */
#include "ui/wording.h"

#include "model/rules.h"

namespace corvanta {
namespace {

/// From this price up, Russian calls an Organization a cooperative rather than a state enterprise.
constexpr int kDearField = 400;

// The count must not be negative: it would convert to a huge size, and std::string would throw.
std::string Breaks(int count) { return std::string(count, '\n'); }

/// Writes the texts of one ownable Field, the `place`-th of its group.
class DeedWriter {
 public:
  DeedWriter(Texts& texts, const FieldWords& words, Group group, int place)
      : texts_(texts),
        words_(words),
        group_(group),
        place_(place),
        field_(FieldsOf(group)[place]) {}

  void Write() {
    IsFirmGroup(group_) ? WriteProduct() : WriteOwnName();
    texts_.list[field_] = PaymentList();
  }

 private:
  std::string Cheques(int amount) const { return std::to_string(amount) + ' ' + texts_.cheques; }

  // Two neighbouring groups share a row: groups 3 and 4 both give (group - 1) / 2 = 1.
  void WriteProduct() {
    const FieldWords::Product& product = words_.products[(group_ - 1) / 2][place_];
    texts_.name[field_] = texts_.OwnerString[field_] = product.title;
    texts_.card[field_] = std::string(product.lower_case) + '\n' + Cheques(Price(field_));
    // The seller group's lists have no equipment prices for this heading to stand over.
    if (group_ != kSellerGroup) texts_.cost[field_] = Breaks(10).append(words_.cost);
    WritePledgeSide(product.lower_case);
  }

  // OwnerString is left empty for these Fields; only products fill it.
  void WriteOwnName() {
    const FieldWords::Name& name = group_ == kResourcesGroup   ? words_.resources[place_]
                                   : group_ == kTransportGroup ? words_.transport[place_]
                                                               : words_.gold;
    texts_.name[field_] = name.full;
    texts_.res[field_] = std::string(name.brief.empty() ? name.full : name.brief) + '\n';
    texts_.card[field_] = Breaks(2) + Cheques(Price(field_));
    if (group_ != kGoldGroup) WritePledgeSide(name.full);
  }

  void WritePledgeSide(std::string_view name) {
    texts_.cardLoan[field_] = std::string(name) + Breaks(7);
    texts_.loan[field_] = std::string(words_.pledged_for) + Cheques(HalfPrice(field_)) + '\n';
  }

  std::string PaymentList() const {
    if (group_ == kSellerGroup) return std::string(words_.seller_lists[place_]);
    if (group_ == kGoldGroup) return std::string(words_.gold_list);
    std::string list = IsFirmGroup(group_) ? ListByEquipment() : ListByFieldsHeld();
    // Both builders write at least one row, so there is a break to remove. The seller and gold
    // lists return earlier and keep their ends as written.
    list.pop_back();  // The last line has no break.
    return list;
  }

  // The first row is the nominal rent of a lone field. kRentByEquipment[0] is the factor for an
  // Organization without equipment, and the levels from 1 up to the robot use the entries after
  // it. Labels are found at level - 1, so the robot, at the top level, takes the last of three.
  std::string ListByEquipment() const {
    const auto line = [&](std::string_view label, int amount) {
      return std::string(label) + "-  " + Cheques(amount) + '\n';
    };
    const int rent = RentNominal(field_);
    // A price of exactly 400 already counts as dear.
    const bool dear = Price(field_) >= kDearField;
    std::string rents = line(words_.bare_rent, rent) +
                        line(dear ? words_.dear_organization_rent : words_.cheap_organization_rent,
                             rent * kRentByEquipment[0]);
    std::string prices;
    for (int level = 1; level <= kRobotLevel; ++level) {
      rents += line(words_.equipped_rents[level - 1], rent * kRentByEquipment[level]);
      prices += line(words_.equipment_prices[level - 1], EquipmentValue(field_, level));
    }
    return Breaks(6) + rents + Breaks(2) + prices;
  }

  std::string ListByFieldsHeld() const {
    std::string list;
    int held = 0;
    for (const std::string_view label : words_.fields_held) {
      // `held` is raised before the call, so the first label gets the rent for one field and the
      // fourth the rent for four.
      list += std::string(label) + "- " + Cheques(RentByFieldsHeld(field_, ++held)) + '\n';
    }
    return list;
  }

  Texts& texts_;
  const FieldWords& words_;
  const Group group_;
  const int place_;
  const Field field_;
};

}  // namespace

// The order matters: the pass over the groups comes last, so that it replaces the names given by
// kind.
void WriteFields(Texts& texts, const FieldWords& words) {
  for (Field field = 0; field < kFieldCount; ++field) {
    texts.name[field] = words.kinds[static_cast<int>(KindOf(field))];
  }
  texts.name[kStartField] = words.start;
  for (Group group = 1; group <= kLastGroup; ++group) {
    for (int place = 0; place < std::ssize(FieldsOf(group)); ++place) {
      DeedWriter(texts, words, group, place).Write();
    }
  }
}

void WriteLabels(Texts& texts, std::span<const LabelRow> labels) {
  // emplace keeps the first text if a key occurs twice.
  for (const auto& [key, text] : labels) texts.labels.emplace(key, text);
}

std::string RulesText(const std::vector<RulesSection>& sections) {
  std::string text;
  for (int number = 1; const RulesSection& section : sections) {
    // The first break ends the previous section's last line, the second leaves the empty line.
    if (number > 1) text += Breaks(2);
    text.append("\t\t\t").append(std::to_string(number++)).append(". ").append(section.heading);
    for (const std::string_view rule : section.rules) text.append("\n•\t").append(rule);
  }
  return text;
}

std::string Underlined(std::string_view text, int underscores) {
  return std::string(text) + '\n' + std::string(underscores, '_');
}

std::string Indented(int blanks, std::string_view text) {
  return std::string(blanks, ' ').append(text);
}

}  // namespace corvanta
