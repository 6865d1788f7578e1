#pragma once
// A picture box's raster, painted on a thread of its own. The window hands it what was drawn and
// shows what is painted: while a job yields, what is painted so far, so that a job drawing many
// lines goes on drawing while they are painted; at any other time, everything handed, once it
// is painted. When the painter has painted everything handed, it asks the widget for a paint.
//
// Painting a QImage off the GUI thread is what Qt allows; the widget is only touched on the GUI
// thread. What the painter reads of the entries it is handed stays valid while the job goes on
// drawing (see DrawEntries).

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/ui/display_list.h"

namespace platform::host {

// While one lives, a job is yielding to the window system (on the GUI thread).
class JobYielding {
 public:
  JobYielding() { ++yielding_; }
  ~JobYielding() { --yielding_; }
  JobYielding(const JobYielding&) = delete;
  JobYielding& operator=(const JobYielding&) = delete;
  static bool underWay() { return yielding_ > 0; }

 private:
  static inline int yielding_ = 0;
};

// What a repaint of the whole raster paints under the entries: the box's outer area black (its
// border), the inner area in its back colour, in twips; the raster's size in device pixels.
struct RasterFrame {
  QSize pixels;
  qreal pixelRatio = 1;
  double width = 0;
  double height = 0;
  double scaleWidth = 0;
  double scaleHeight = 0;
  ui::Color back = 0;
};

class PictureRaster {
 public:
  explicit PictureRaster(QWidget& widget) : widget_(widget) {}
  ~PictureRaster();
  PictureRaster(const PictureRaster&) = delete;
  PictureRaster& operator=(const PictureRaster&) = delete;

  // The frame and `entries` painted anew; what was handed before and not yet painted is dropped.
  void paintWhole(const RasterFrame& frame, ui::DrawEntries entries);
  // `entries` from `first` on painted over what is there.
  void paintMore(ui::DrawEntries entries, std::size_t first);
  // Draws the raster at the painter's origin: during a job's yield as far as it is painted,
  // otherwise once everything handed is painted.
  void show(QPainter& painter);

 private:
  struct Work {
    std::optional<RasterFrame> whole;  // a new raster, else more over the one there
    ui::DrawEntries entries;
    std::size_t first = 0;
  };

  void hand(Work work, bool dropEarlier);
  void paintHanded();
  // Paints `work` a batch of entries at a time; false when it was given up for a whole repaint
  // handed meanwhile, or for the end.
  bool paint(const Work& work);
  bool superseded();
  void startRaster(const RasterFrame& frame);
  void paintBatch(const ui::DrawEntries& entries, std::size_t first, std::size_t end);
  void waitUntilPainted();

  QWidget& widget_;
  QImage shown_;  // GUI thread only: what was drawn last, sharing the raster's pixels

  std::mutex workMutex_;  // guards work_, painting_, stopping_
  std::condition_variable handed_;
  std::condition_variable painted_;
  std::deque<Work> work_;
  bool painting_ = false;
  bool stopping_ = false;

  std::mutex rasterMutex_;  // guards raster_, held while a batch is painted into it
  QImage raster_;

  std::thread painter_;  // started at the first work
};

}  // namespace platform::host
