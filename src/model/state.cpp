/*
 * Builds a rent table with nominal rents for firm Fields and 0 elsewhere.
 */
#include "model/state.h"

namespace corvanta {

PerField<int> NominalRents() {
  PerField<int> rents{};
  for (const Field field : FirmFields()) rents[field] = RentNominal(field);
  return rents;
}

}  // namespace corvanta
