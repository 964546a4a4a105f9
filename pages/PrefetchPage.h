// The "Prefetch Engine" page: "Enable Prefetch Engine" (PFE0CN bit 5) and the FLASH write size
// (bit 0: bytes written one by one, or in groups of two), a supply form on one register.
#pragma once

#include "SupplyFormPage.h"

namespace pages {

constexpr SupplyFormBinding PrefetchForm(UINT dialogId, UINT enable, UINT single, UINT pairs) {
    return {.dialogId = dialogId,
            .caption = "Prefetch Engine",
            .reg = 0,
            .box = enable,
            .boxGroup = "Prefetch Engine",
            .boxText = "Enable Prefetch Engine",
            .boxMask = 0x20,
            .off = single,
            .on = pairs,
            .radioGroup = "FLASH Write",
            .offText = "FLASH bytes are written individually",
            .onText = "FLASH bytes are written in groups of two",
            .radioMask = 0x01,
            .previewOnActivate = false};
}

} // namespace pages
