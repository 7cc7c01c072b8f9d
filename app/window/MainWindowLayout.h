#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

// Where the main window's controls stand: its client area and each control's place, in pixels at
// 96 dpi (left, top, width, height). The controls never move, except the progress bar and the Stop
// button, which follow the counter's width.
namespace tolvam::MainWindowLayout {

constexpr QSize kClientSize(790, 392);
constexpr QRect kLoginPlace(27, 5, 83, 26);
constexpr QRect kGetFeedbackPlace(131, 6, 83, 26);
constexpr QRect kOlderThanPlace(221, 13, 47, 13);
constexpr QRect kDatePlace(280, 9, 64, 21);
constexpr std::array<QRect, 4> kOption1Places = {QRect(358, 12, 68, 15), QRect(418, 12, 68, 15),
                                                 QRect(479, 12, 68, 15), QRect(544, 12, 39, 15)};
constexpr QRect kBannerPlace(583, 0, 206, 16);
constexpr QRect kHelpPlace(716, 16, 73, 26);
constexpr QRect kFrame1Place(23, 34, 240, 52);
constexpr QRect kRandomPlace(4, 3, 115, 17); // this and the next three inside Frame1
constexpr QRect kFeedbackListPlace(123, 5, 17, 14);
constexpr QRect kSpecificPlace(4, 26, 66, 17);
constexpr QRect kCommentPlace(22, 25, 204, 19);
constexpr QRect kCommentLeftPlace(144, 5, 82, 14); // the comment's counter, ending where the box ends
constexpr std::array<QRect, 2> kLeaveFeedbackPlaces = {QRect(293, 47, 150, 26), QRect(477, 47, 150, 26)};
constexpr QRect kOrPlace(453, 54, 12, 13);
constexpr QRect kGridPlace(26, 95, 739, 252);
constexpr QRect kFeedbacksPlace(28, 347, 157, 19);
constexpr QRect kProgressPlace(190, 348, 220, 17);
constexpr int kProgressGap = 8;
constexpr QRect kStopPlace(416, 347, 44, 19); // moves with the progress bar
constexpr int kStopGap = 4;
constexpr QPoint kStatusOrigin(29, 374);
constexpr int kStatusHeight = 14;
constexpr QRect kExitPlace(717, 366, 72, 26);
constexpr std::array<QPoint, 4> kBadgeOrigins = {QPoint(8, 5), QPoint(113, 5), QPoint(8, 37),
                                                 QPoint(274, 37)};
constexpr QSize kBadgeSize(16, 15);

} // namespace tolvam::MainWindowLayout
