/*
 * Paints display lists into an image on a worker thread and draws that image on the GUI thread.
 * paintWhole and paintMore queue work through hand; paintHanded takes it in order, paints it in
 * batches and, once the queue is empty, wakes a waiting show and asks for a widget update. One
 * mutex guards the queue and its flags, the other the image, and no thread holds both at once.
 */
#include "host_qt/picture_raster.h"

#include <algorithm>
#include <utility>

#include "host_qt/painting.h"

namespace platform::host {
namespace {

// Entries painted between two takings of the raster's lock: a paint during a job's yield never
// waits for the lock, and a repaint handed meanwhile ends a stale one within a batch.
constexpr std::size_t kPictureRasterBatch = 2048;

}  // namespace

PictureRaster::~PictureRaster() {
  {
    std::lock_guard lock(workMutex_);
    // Set under the lock, so the painter cannot miss it between its check and its wait.
    stopping_ = true;
  }
  handed_.notify_all();
  if (painter_.joinable()) painter_.join();
}

void PictureRaster::paintWhole(const RasterFrame& frame, ui::DrawEntries entries) {
  hand({frame, std::move(entries), 0}, true);
}

void PictureRaster::paintMore(ui::DrawEntries entries, std::size_t first) {
  hand({std::nullopt, std::move(entries), first}, false);
}

void PictureRaster::hand(Work work, bool dropEarlier) {
  {
    std::lock_guard lock(workMutex_);
    if (dropEarlier) work_.clear();
    work_.push_back(std::move(work));
  }
  // Checked without a lock, so work must be handed from one thread only.
  if (!painter_.joinable()) painter_ = std::thread([this] { paintHanded(); });
  handed_.notify_one();
}

void PictureRaster::show(QPainter& painter) {
  if (!JobYielding::underWay()) waitUntilPainted();
  {
    // Held by the painter while it paints a batch: then the raster shown last is shown again.
    std::unique_lock lock(rasterMutex_, std::try_to_lock);
    // The copy shares its pixels until the next batch is painted, when raster_ gets its own.
    if (lock.owns_lock()) shown_ = raster_;
  }
  if (!shown_.isNull()) painter.drawImage(QPointF(0, 0), shown_);
}

void PictureRaster::waitUntilPainted() {
  std::unique_lock lock(workMutex_);
  // An empty queue is not enough: the work taken last may still be in progress.
  painted_.wait(lock, [this] { return work_.empty() && !painting_; });
}

void PictureRaster::paintHanded() {
  std::unique_lock lock(workMutex_);
  for (;;) {
    handed_.wait(lock, [this] { return stopping_ || !work_.empty(); });
    if (stopping_) return;
    Work work = std::move(work_.front());
    work_.pop_front();
    painting_ = true;
    lock.unlock();
    const bool completed = paint(work);
    lock.lock();
    painting_ = false;
    if (completed && work_.empty()) {
      painted_.notify_all();
      // Queued to the widget's thread, and dropped if the widget is destroyed first.
      QMetaObject::invokeMethod(
          &widget_, [widget = &widget_] { widget->update(); }, Qt::QueuedConnection);
    }
  }
}

bool PictureRaster::paint(const Work& work) {
  if (work.whole) startRaster(*work.whole);
  const std::size_t end = work.entries.size();
  // 5000 entries are painted as 0 to 2048, 2048 to 4096 and 4096 to 5000.
  for (std::size_t first = work.first; first < end; first += kPictureRasterBatch) {
    if (superseded()) return false;
    paintBatch(work.entries, first, std::min(end, first + kPictureRasterBatch));
  }
  return true;
}

bool PictureRaster::superseded() {
  std::lock_guard lock(workMutex_);
  // Looking at the front suffices, since hand empties the queue before adding a whole repaint.
  return stopping_ || (!work_.empty() && work_.front().whole);
}

void PictureRaster::startRaster(const RasterFrame& frame) {
  QImage raster(frame.pixels, QImage::Format_RGB32);
  raster.setDevicePixelRatio(frame.pixelRatio);
  {
    QPainter painter(&raster);
    painter.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
    painter.fillRect(QRectF(0, 0, frame.width, frame.height), Qt::black);
    painter.translate(ui::kPictureBorder, ui::kPictureBorder);
    painter.fillRect(QRectF(0, 0, frame.scaleWidth, frame.scaleHeight), qtColor(frame.back));
  }
  std::lock_guard lock(rasterMutex_);
  raster_ = std::move(raster);
}

void PictureRaster::paintBatch(const ui::DrawEntries& entries, std::size_t first, std::size_t end) {
  std::lock_guard lock(rasterMutex_);
  QPainter painter(&raster_);
  painter.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
  painter.translate(ui::kPictureBorder, ui::kPictureBorder);
  paintEntries(painter, entries, first, end);
}

}  // namespace platform::host
