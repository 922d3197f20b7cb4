#include "../TestMain.h"

#include "app/Startup.h"
#include "windows/main/Unit1.h"
#include "windows/test/Unit4.h"

#include <QRadioButton>
#include <QScrollBar>

namespace {
void choose(const QList<int>& answers)
{
    TRadioGroup* groups[] = {Form4->RadioGroup1, Form4->RadioGroup2, Form4->RadioGroup3,
                             Form4->RadioGroup4};
    for (int i = 0; i < 4; ++i)
        groups[i]->setItemIndex(answers.value(i, -1));
}
} // namespace

class TestTestWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        CreateForms();
        Form1->Show();
        QTest::mouseClick(Form1->Button3, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(Form4));
    }

    // Before anything is chosen or counted.
    void opensWithFocusOnPointsAndNothingScrolled()
    {
        QCOMPARE(QApplication::focusWidget(), Form4->Edit5);
        QCOMPARE(Form4->ScrollBox1->VertPosition(), 189);
        for (TRadioGroup* g :
             {Form4->RadioGroup1, Form4->RadioGroup2, Form4->RadioGroup3, Form4->RadioGroup4})
            QCOMPARE(g->ItemIndex(), -1);
        QCOMPARE(Form4->Edit5->text(), QString());
    }

    void questionsAreAsWritten()
    {
        QCOMPARE(Form4->RadioGroup1->Items().value(0),
                 QStringLiteral("A)только сквозное движение"));
        QCOMPARE(Form4->RadioGroup1->Items().value(0).at(0).unicode(), u'A');
        QCOMPARE(Form4->RadioGroup1->Items().value(1).at(0).unicode(), u'В');
        QCOMPARE(Form4->RadioGroup2->Items().value(2),
                 QStringLiteral("С)разрешает движение и информирует "));
        // Question 1 lies on the window above the box and does not scroll with it.
        QCOMPARE(Form4->RadioGroup1->parentWidget(), Form4->Client());
        QVERIFY(Form4->ScrollBox1->widget()->isAncestorOf(Form4->RadioGroup2));
    }

    void scrollBoxMetrics()
    {
        QScrollBar* bar = Form4->ScrollBox1->verticalScrollBar();
        QCOMPARE(Form4->ScrollBox1->widget()->height(), 713);
        QCOMPARE(Form4->ScrollBox1->viewport()->height(), 461);
        QCOMPARE(bar->maximum(), 252);
        QCOMPARE(bar->singleStep(), 8);
        QCOMPARE(bar->pageStep(), 461);
        QVERIFY(!bar->hasTracking());
        QVERIFY(!Form4->ScrollBox1->horizontalScrollBar()->isVisible());
        QCOMPARE(Form4->RadioGroup2->y(), 184);
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        QCOMPARE(Form4->ScrollBox1->VertPosition(), 0);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(Form4->ScrollBox1->VertPosition(), 8);
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(Form4->ScrollBox1->VertPosition(), 252);
        Form4->ScrollBox1->setVertPosition(189);
    }

    void focusedChoiceIsScrolledIntoView()
    {
        Form4->ScrollBox1->setVertPosition(0);
        Form4->RadioGroup4->button(2)->setFocus();
        const QRect shown = Form4->ScrollBox1->viewport()->rect();
        const QRect choice(
            Form4->RadioGroup4->button(2)->mapTo(Form4->ScrollBox1->viewport(), QPoint()),
            Form4->RadioGroup4->button(2)->size());
        QVERIFY(shown.contains(choice));
        Form4->Edit5->setFocus();
        Form4->ScrollBox1->setVertPosition(189);
    }

    void countShowsPoints_data()
    {
        QTest::addColumn<QList<QList<int>>>("presses");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("none chosen") << QList<QList<int>>{{}} << QStringList{"0"};
        QTest::newRow("all correct") << QList<QList<int>>{{2, 2, 1, 0}} << QStringList{"4"};
        QTest::newRow("all wrong") << QList<QList<int>>{{0, 1, 2, 1}} << QStringList{"0"};
        QTest::newRow("two of four") << QList<QList<int>>{{2, 0, 1, -1}} << QStringList{"2"};
        QTest::newRow("all correct, pressed three times")
            << QList<QList<int>>{{2, 2, 1, 0}, {2, 2, 1, 0}, {2, 2, 1, 0}}
            << QStringList{"4", "4", "4"};
        QTest::newRow("one answer mended between presses")
            << QList<QList<int>>{{2, 2, 0, 0}, {2, 2, 1, 0}} << QStringList{"3", "4"};
        QTest::newRow("one answer spoiled between presses")
            << QList<QList<int>>{{2, 2, 1, 0}, {2, 2, 1, 2}} << QStringList{"4", "3"};
    }
    void countShowsPoints()
    {
        QFETCH(QList<QList<int>>, presses);
        QFETCH(QStringList, shown);
        for (int i = 0; i < presses.size(); ++i) {
            choose(presses[i]);
            QTest::mouseClick(Form4->Button2, Qt::LeftButton);
            QCOMPARE(Form4->Edit5->text(), shown[i]);
            QCOMPARE(QString::number(Points), shown[i]);
        }
    }

    void choosingChangesNothingUntilCounted()
    {
        choose({2, 2, 1, 0});
        QTest::mouseClick(Form4->Button2, Qt::LeftButton);
        Form4->Edit5->setText(QStringLiteral("typed"));
        choose({0, 0, 0, 1});
        QCOMPARE(Form4->Edit5->text(), QStringLiteral("typed"));
        QCOMPARE(Points, 4);
        QTest::mouseClick(Form4->Button2, Qt::LeftButton);
        QCOMPARE(Form4->Edit5->text(), QStringLiteral("0"));
    }

    void stateSurvivesHideAndShow()
    {
        choose({2, 1, 1, -1});
        QTest::mouseClick(Form4->Button2, Qt::LeftButton);
        QTest::mouseClick(Form4->Image1, Qt::LeftButton);
        QVERIFY(!Form4->isVisible());
        QVERIFY(Form1->isVisible());
        Form1->Button3Click();
        QVERIFY(Form4->isVisible());
        QCOMPARE(Form4->RadioGroup1->ItemIndex(), 2);
        QCOMPARE(Form4->RadioGroup2->ItemIndex(), 1);
        QCOMPARE(Form4->RadioGroup4->ItemIndex(), -1);
        QCOMPARE(Form4->Edit5->text(), QStringLiteral("2"));
        QCOMPARE(Points, 2);
    }

    void cutCornersTakeNoClicks_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("inside");
        QTest::newRow("top left") << QPoint(1, 1) << false;
        QTest::newRow("top right") << QPoint(837, 1) << false;
        QTest::newRow("bottom left") << QPoint(1, 595) << false;
        QTest::newRow("bottom right") << QPoint(837, 595) << false;
        QTest::newRow("back picture") << QPoint(797, 556) << true;
        QTest::newRow("count button") << QPoint(60, 556) << true;
    }
    void cutCornersTakeNoClicks()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, inside);
        QCOMPARE(Form4->mask().contains(point), inside);
    }
};

PROJECT1_TEST_MAIN(TestTestWindow)
#include "tst_testwindow.moc"
