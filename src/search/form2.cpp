#include "search/form2.h"

#include "shell/program.h"

namespace zob {

void Form2::design() {
  EscClosedForm::design();
  setCaption(u"検索文字列を含む記録の抽出");
  Move(0, 0, 6600, 3900);
  Text1.Move(120, 120, 6000, 375);
  Check1.setCaption(u"現項目のみ検索／全項目を検索");
  Check1.Move(120, 600, 6000, 255);
  Check2.setCaption(u"検索文字列を含む場合／一致する場合");
  Check2.Move(120, 900, 6000, 255);
  Check3.setCaption(u"大小文字無区別／区別");
  Check3.Move(120, 1200, 6000, 255);
  Check4.setCaption(u"逐一確認*／自動抽出");
  Check4.Move(120, 1500, 6000, 255);
  Label2.Move(120, 1860, 6000, 255);
  Label4.Move(120, 2160, 6000, 255);
  Command1.setCaption(u"検索(CR)");
  Command1.Move(120, 2520, 1455, 495);
  Command2.setCaption(u"終了(ESC)");
  Command2.Move(1680, 2520, 1455, 495);
  Command3.setCaption(u"SKIP(&N)");
  Command3.Move(3240, 2520, 1455, 495);
  Command4.setCaption(u"抽出(CR)");
  Command4.Move(4800, 2520, 1455, 495);
}

Form2& form2() {
  return program().form2();
}

}  // namespace zob
