// The preview's look at 1x; DenseScreenTest runs the same check at device
// pixel ratios 2 and 1.5.
#include "PreviewLook.h"
#include "UiFixture.h"

namespace {

using PreviewLook = UiFixture;
TEST_F(PreviewLook, LighterThanLaidTrack) { ExpectPreviewLighterThanLaidTrack(game(), main()); }

}  // namespace
