// The window's QtTest classes, each made by its own file.
#pragma once

#include <QObject>
#include <memory>

namespace quivendel {

std::unique_ptr<QObject> MakeNumberFieldTest();
std::unique_ptr<QObject> MakeForm1Test();
std::unique_ptr<QObject> MakeCopyTest();
std::unique_ptr<QObject> MakeHandDirectionTest();
std::unique_ptr<QObject> MakeSettingsKeeperTest();
std::unique_ptr<QObject> MakeRunningTest();
std::unique_ptr<QObject> MakeCompactPictureTest();

}  // namespace quivendel
