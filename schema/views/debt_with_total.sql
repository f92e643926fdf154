-- Debts with the sum of their repayments; wallet legs carry no debt_id and do not count.
CREATE VIEW debt_with_total AS
SELECT d.*, COALESCE((SELECT sum(i.amount) FROM input i WHERE i.debt_id = d.id), 0) AS total_amount
FROM debt d;
