#pragma once

#include "RegisterConfig.h"

#include <QWidget>

class QGroupBox;

namespace rb {

class TeacherFields;

// The frames of "Individual view" that show one teacher: number and name,
// family, personal data, and the history dates, each field control with its
// caption. The picture frame and the register's history tools belong to the
// record screen and are placed among the frames.
class TeacherForm : public QWidget
{
    Q_OBJECT

public:
    TeacherForm(const RegisterConfig& config, const TeacherFields& fields, QWidget* picture,
                QWidget* serviceDatesTools, QWidget* parent = nullptr);

private:
    QGroupBox* buildIdentityFrame();
    QGroupBox* buildFamilyFrame();
    QGroupBox* buildPersonalFrame();
    QGroupBox* buildSelfFrame();
    QGroupBox* buildServiceDatesFrame(QWidget* serviceDatesTools);

    const RegisterConfig& m_config;
    const TeacherFields& m_fields;
};

} // namespace rb
