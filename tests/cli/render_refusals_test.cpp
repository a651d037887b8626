// plotvik-render refuses what the function window's draw command refuses, with the window's message: the
// cases are the ones the window's own test runs.

#include "commands/refusal_cases.h"
#include "model/family_table.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace plotvik {
namespace {

    using namespace testing_support;

    constexpr int kExitRefused = 3;

    QStringList renderArguments(const RefusalCase& c)
    {
        QStringList arguments { "--family", QString::number(familyCode(c.family)) };
        const std::pair<const char*, const char*> boxes[]
            = { { "--a", c.a }, { "--b", c.b }, { "--c", c.c }, { "--d", c.d } };
        for (const auto& [option, text] : boxes) {
            if (*text)
                arguments << option << QString::fromUtf8(text);
        }
        if (c.ticked)
            arguments << "--min" << QString::fromUtf8(c.min) << "--max" << QString::fromUtf8(c.max);
        return arguments;
    }

    class RendererRefusalTest : public testing::TestWithParam<RefusalCase> { };

    TEST_P(RendererRefusalTest, SaysTheWindowsMessage)
    {
        const RefusalCase& c = GetParam();
        // Without a restriction the window's boxes hold the design ends, which is what the renderer assumes.
        if (!c.ticked) {
            const auto [designMin, designMax] = designDomainEnds(c.family);
            ASSERT_EQ(c.min, designMin);
            ASSERT_EQ(c.max, designMax);
        }

        QProcess render;
        render.start(QStringLiteral(PLOTVIK_RENDER), renderArguments(c));
        ASSERT_TRUE(render.waitForFinished(30000));
        const std::string error = render.readAllStandardError().toStdString();
        EXPECT_EQ(render.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(render.exitCode(), kExitRefused) << error;
        EXPECT_EQ(error.substr(0, error.find('\n')), c.line);
    }

    INSTANTIATE_TEST_SUITE_P(Shared, RendererRefusalTest, testing::ValuesIn(kSharedRefusals),
        [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace plotvik
