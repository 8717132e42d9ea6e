/*
 * Writes a coin amount into its text label, if one is set.
 */
#include "core/CoinValue.h"

#include "platform/ui/Text.h"

#include <string>

namespace game {

void CoinValue::UpdateValue(int value) {
    if (txtValueCoin != nullptr) txtValueCoin->text = std::to_string(value);
}

}  // namespace game
