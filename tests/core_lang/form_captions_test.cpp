/*
 * Checks how SetFormCaptions turns the "tag" property of controls into visible captions. The tests
 * fill the language table through the fixture, build a form whose controls carry design-time
 * texts, run SetFormCaptions once over the form and compare what the controls then show.
 * gLangIndex has to be set before that call, because the caption is looked up in the language that
 * is current at that moment.
 */
#include "reference_fixture.h"

#include "core/ui/form_captions.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <stdexcept>

namespace q40::test {
namespace {

class FormCaptionsTest : public ReferenceFixture {
protected:
    void SetUp() override
    {
        ReferenceFixture::SetUp();
        // With a text 0 in the table, a tag without a leading number shows "Text zero" and not an
        // empty caption, so that case stays distinct from a number missing in the table.
        addLangText(0, {{kEnglish, "Text zero"}});
        addLangText(2010, {{kEnglish, "Station"}, {kGerman, "Station (de)"}});
        addLangText(2011, {{kEnglish, "OK"}});
        addLangText(2012, {{kEnglish, "Options"}});
    }

    // A control with a design-time caption and a tag.
    template <typename W>
    static W* control(QWidget& form, const QString& caption, const QVariant& tag)
    {
        auto* w = new W(caption, &form);
        // An invalid variant stands for "no tag": the property is then not created at all, which
        // differs from a blank tag.
        if (tag.isValid())
            w->setProperty("tag", tag);
        return w;
    }
};

TEST_F(FormCaptionsTest, TaggedControlsGetTheirTextsAndOthersKeepTheirCaptions)
{
    // Text 2010 alone has a German entry here, so the "OK" and "Options" cases also go through the
    // English fallback.
    gLangIndex = kGerman;
    QWidget form;
    form.setWindowTitle(QStringLiteral("Window title"));
    struct Case {
        const char* tag;   // nullptr: no tag at all
        const char* expected;
    };
    const Case cases[] = {
        {"2010", "Station (de)"},
        {" 2011 ", "OK"},        // trimmed
        {"2012abc", "Options"},  // the leading number
        {"abc", "Text zero"},    // no leading number: text 0
        {"  ", "Design"},        // blank: the design-time caption stays
        {nullptr, "Design"},
        {"9999", ""},            // not in the table: the control shows nothing
        {"70000", ""},           // beyond a text number
    };
    std::vector<QLabel*> labels;
    for (const Case& c : cases)
        labels.push_back(control<QLabel>(form, QStringLiteral("Design"), c.tag ? QVariant(QString::fromUtf8(c.tag)) : QVariant()));

    SetFormCaptions(&form);

    for (size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(labels[i]->text(), QString::fromUtf8(cases[i].expected)) << "tag " << (cases[i].tag ? cases[i].tag : "(none)");
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Window title"));
}

TEST_F(FormCaptionsTest, ButtonsGroupBoxesAndNestedControls)
{
    QWidget form;
    auto* button = control<QPushButton>(form, QStringLiteral("Design"), 2011);
    auto* box = control<QGroupBox>(form, QStringLiteral("Design"), 2012);
    auto* inner = new QLabel(QStringLiteral("Design"), box);
    // The label is a child of the box and not of the form, so its text changes only if
    // SetFormCaptions descends below the form's direct children.
    inner->setProperty("tag", 2010);
    new QVBoxLayout(box);
    box->layout()->addWidget(inner);

    SetFormCaptions(&form);

    EXPECT_EQ(button->text(), QStringLiteral("OK"));
    EXPECT_EQ(box->title(), QStringLiteral("Options"));
    EXPECT_EQ(inner->text(), QStringLiteral("Station"));
}

TEST_F(FormCaptionsTest, ATagOnAControlWithoutACaptionIsADesignFault)
{
    QWidget form;
    auto* edit = new QLineEdit(QStringLiteral("typed"), &form);
    edit->setObjectName(QStringLiteral("txtName"));
    edit->setProperty("tag", 2010);
    EXPECT_THROW(SetFormCaptions(&form), std::logic_error);
    // The exception must leave the control's content as it was.
    EXPECT_EQ(edit->text(), QStringLiteral("typed"));
}

} // namespace
} // namespace q40::test
