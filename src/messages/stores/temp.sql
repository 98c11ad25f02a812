-- The medication store. A reminder fetched from the service starts switched
-- on (isOpenReminder defaults to 1); history keys grow with each insert.
CREATE TABLE tbMedicationReminder (medicationId TEXT, medicationName TEXT, medicationHospitalName TEXT,
                                   medicationOfficeName TEXT, medicationUsageFrequency REAL,
                                   medicationStyleUsed TEXT, medicationAmountUsed TEXT,
                                   medicationUseDuration INTEGER, medicationUseStartDate TEXT,
                                   medicationRemark TEXT, isOpenReminder INTEGER DEFAULT 1,
                                   reminderTimeFirst TEXT, reminderTimeSecond TEXT, reminderTimeThird TEXT,
                                   psnId TEXT);
CREATE TABLE tbMedicationReminderHistory (medicationReminderHistoryId INTEGER PRIMARY KEY AUTOINCREMENT,
                                          medicationIds TEXT, medicationReminderTime TEXT, psnId TEXT);
