-- The message store: one table per message category. Every column has text
-- affinity and no constraint; "date" holds milliseconds since 1970 as text.
CREATE TABLE FeedBack (psnId TEXT, read TEXT, notificationBody TEXT, date TEXT, operateTime TEXT, userContent TEXT);
CREATE TABLE RegistrationRemind (psnId TEXT, read TEXT, orderId TEXT, notificationBody TEXT, date TEXT,
                                 hosName TEXT, deptName TEXT, docName TEXT, appointmentTime TEXT);
CREATE TABLE VisitDoc (psnId TEXT, read TEXT, orderId TEXT, notificationBody TEXT, date TEXT,
                       hosName TEXT, deptName TEXT, docName TEXT, appointmentTime TEXT);
CREATE TABLE LineNumber (psnId TEXT, read TEXT, notificationBody TEXT, date TEXT, ampm TEXT, ampmName TEXT,
                         beforeNum TEXT, curNo TEXT, deptName TEXT, docName TEXT, hosId TEXT, hosName TEXT,
                         no TEXT, visitDate TEXT);
CREATE TABLE MedicationRemind (psnId TEXT, read TEXT, notificationBody TEXT, date TEXT);
