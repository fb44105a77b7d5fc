/*
 * Records in scrolled_ how far the client area is scrolled, and moves the child controls with
 * ScrollWindowEx and SW_SCROLLCHILDREN, so the controls' own positions carry the scroll. Update
 * sets both bars' range and page from the extent and the client size. Scroll moves one bar for a
 * request, and Reset moves the children back to the origin. Attach must come before any of them.
 */
#include "client_scroll.h"

#include <algorithm>

namespace sorbane {

void ClientScroll::Reset() {
  // Scrolling by the positive amounts already scrolled moves the children back: scrolled_ {0, 40}
  // shifts them 40 pixels down.
  ScrollWindowEx(window_, scrolled_.x, scrolled_.y, nullptr, nullptr, nullptr, nullptr,
                 SW_SCROLLCHILDREN);
  scrolled_ = {0, 0};
}

void ClientScroll::Update(SIZE extent) {
  RECT client;
  GetClientRect(window_, &client);
  const struct {
    int bar;
    LONG extent;
    LONG page;
    LONG* scrolled;
  } bars[] = {{SB_HORZ, extent.cx, client.right, &scrolled_.x},
              {SB_VERT, extent.cy, client.bottom, &scrolled_.y}};
  for (const auto& b : bars) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // When the extent fits in the page, a range of 0 to 0 with a larger page hides the bar.
    // Otherwise, extent 600 and page 400 give nMax 599.
    info.nMax = b.extent > b.page ? b.extent - 1 : 0;
    info.nPage = static_cast<UINT>(b.page);
    // limit is the last position at which a full page still lies in the extent: 600 - 400 = 200.
    const LONG limit = b.extent > b.page ? b.extent - b.page : 0;
    // A client area that has grown would otherwise show space past the extent. The children move
    // back by the excess: scrolled 200 with limit 100 moves them 100 pixels right or down.
    if (*b.scrolled > limit) {
      const LONG back = *b.scrolled - limit;
      ScrollWindowEx(window_, b.bar == SB_HORZ ? back : 0, b.bar == SB_VERT ? back : 0, nullptr,
                     nullptr, nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
      *b.scrolled = limit;
    }
    info.nPos = *b.scrolled;
    SetScrollInfo(window_, b.bar, &info, TRUE);
  }
}

void ClientScroll::Scroll(int bar, WORD request, int line) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(window_, bar, &info);
  int position = info.nPos;
  switch (request) {
    case SB_LINEUP:
      position -= line;
      break;
    case SB_LINEDOWN:
      position += line;
      break;
    case SB_PAGEUP:
      position -= static_cast<int>(info.nPage);
      break;
    case SB_PAGEDOWN:
      position += static_cast<int>(info.nPage);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      position = info.nTrackPos;
      break;
    default:
      break;
  }
  // The highest position that keeps a full page in range: nMax 599 and page 400 give 200. The
  // position is then held between 0 and that limit.
  const int limit = info.nMax - static_cast<int>(info.nPage) + 1;
  position = std::max(0, std::min(position, std::max(0, limit)));
  LONG& scrolled = bar == SB_HORZ ? scrolled_.x : scrolled_.y;
  // delta is how far the content moves. Scrolling from 0 to 30 gives -30, which moves the children
  // up or left.
  const int delta = static_cast<int>(scrolled) - position;
  if (delta == 0)
    return;
  scrolled = position;
  ScrollWindowEx(window_, bar == SB_HORZ ? delta : 0, bar == SB_VERT ? delta : 0, nullptr, nullptr,
                 nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
  info.fMask = SIF_POS;
  info.nPos = position;
  SetScrollInfo(window_, bar, &info, TRUE);
}

}  // namespace sorbane
