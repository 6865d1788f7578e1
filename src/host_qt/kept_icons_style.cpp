#include "host_qt/kept_icons_style.h"

#include <QApplication>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleFactory>
#include <map>
#include <utility>

namespace platform::host {
namespace {

class KeptIconsStyle : public QProxyStyle {
 public:
  explicit KeptIconsStyle(QStyle* base) : QProxyStyle(base) {}

  // Only a request without an option is kept: an option may ask for another look. An icon of the
  // left-to-right and of the right-to-left layout are kept apart.
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (option) return QProxyStyle::standardIcon(icon, option, widget);
    const auto key = std::pair(icon, QGuiApplication::layoutDirection());
    auto found = icons_.find(key);
    if (found == icons_.end())
      found = icons_.emplace(key, QProxyStyle::standardIcon(icon, nullptr, widget)).first;
    return found->second;
  }

 private:
  mutable std::map<std::pair<StandardPixmap, Qt::LayoutDirection>, QIcon> icons_;
};

}  // namespace

void keepStandardIcons() {
  if (dynamic_cast<KeptIconsStyle*>(QApplication::style())) return;
  // The proxy owns its base, while the application deletes the style it replaces: the base is
  // a fresh instance of the same style.
  QStyle* base = QStyleFactory::create(QApplication::style()->name());
  if (!base) return;
  QApplication::setStyle(new KeptIconsStyle(base));
}

}  // namespace platform::host
