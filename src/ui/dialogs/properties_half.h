#pragma once

#include <QWidget>

#include <memory>

namespace plotvik {

class PropertySlotTarget;
struct PropertySlots;

/// The properties of one function as the edit and properties dialogs show them: the captions " Df:",
/// " Hf:", ... beside the labels the analysis writes (`defobor`, `oborhodnot`, `rost`, `klesajici`,
/// `lblMin`, `lblMax`, `vrchol`, the captions `lblMinP`, `lblMaxP`, `labekl`) and the summary `vlastnosti`.
class PropertiesHalf : public QWidget {
    Q_OBJECT

public:
    explicit PropertiesHalf(QWidget* parent = nullptr);
    ~PropertiesHalf() override;

    /// Shows what the analysis wrote. Every label first takes its design text again, so nothing of an
    /// earlier function stays beside the new one.
    void showSlots(const PropertySlots& written);

private:
    std::unique_ptr<PropertySlotTarget> m_target;
};

} // namespace plotvik
