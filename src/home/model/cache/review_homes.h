// The demo homes of the store-review mode, in which there is no server. They lie in data/review.
#pragma once

namespace domovane {

// The devices whose screens two editions open first.
inline constexpr char kReviewGatewayId[] = "review-gateway";
inline constexpr char kReviewLockId[] = "review-lock";
// The radio bridge that takes the devices which the store-review mode adds.
inline constexpr char kReviewBridgeId[] = "review-bridge";

// Raises on the bus what a server would push to this edition: "onHomeInfo", and perhaps "onDetectionList".
void RaiseReviewData();

}  // namespace domovane
