#include "content/screens/save_notice.h"

#include "content/texts/notice_texts.h"
#include "content/ui/layout.h"
#include "content/ui/palette.h"
#include "content/ui/widgets.h"
#include "engine/ui/canvas.h"
#include "frontend/boot/save_notice.h"

namespace {

/// Below a phone's notch and status bar, and above the balance and the round's timer.
constexpr float topGap = 150;
constexpr float bandHeight = 150;
constexpr Color bandColor = Rgb(0x7a1622, 0.92f);

}  // namespace

void AddSaveNotice(Node& scene) {
    Canvas& canvas = AddCanvas(scene, "Save Notice", depths::notice);
    auto& saving = canvas.GetNode().Add<SaveNotice>();
    // It swallows no presses, so that play goes on under it.
    Image& band = AddImage(canvas.GetNode(), "Cannot Save", TopBand(topGap, bandHeight, 30), {}, bandColor);
    AddText(band.GetNode(), "Title", Stretched(40, 72, 40, 6), texts::notice::cannotSave, lettering::heading.Sized(50));
    AddText(band.GetNode(), "Detail", Stretched(40, 8, 40, 78), texts::notice::cannotSaveDetail,
            lettering::body.Sized(34).Wrapped());
    saving.notice = band.GetNode();
}
