/*
 * Opens the range form on a range whose kind and bounds are already set. It disables the form's
 * boxes for the axis the kind does not use, masks the block, shows the form and turns on the
 * designation job.
 */
#include "sheet/range_start.h"

#include "editing/frm_hani.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "storage/storage_state.h"

namespace zob {

void startRangeDesignation(long& firstRecord, long& lastRecord, int& firstItem, int& lastItem) {
  FrmHANI& form = frmHANI();
  SheetState& sh = sheet();
  long color = kRangeRed;
  switch (sh.rangeKind) {
    case kRecordRange:
      form.setCaption(u"記録範囲の指定");
      form.Text3.setEnabled(false);
      form.Text4.setEnabled(false);
      break;
    case kItemRange:
      form.setCaption(u"項目範囲の指定");
      form.Text1.setEnabled(false);
      form.Text2.setEnabled(false);
      break;
    default:
      form.setCaption(u"範囲の指定");
      color = kBlockPink;
  }
  // This comes before showBounds so that the form shows the ordered and clamped bounds.
  placeRangeMask(firstRecord, lastRecord, firstItem, lastItem, color);
  refreshSheet(storage().currentItem);
  form.showBounds(firstRecord, lastRecord, firstItem, lastItem);
  form.Show();
  sh.job = Job::kRangeDesignation;
  // The focus is set last, since refreshSheet above may have given it to the cell box.
  form.Text5.SetFocus();
}

}  // namespace zob
